INSERT INTO GameState (GameID, Lv, ActionLimit) VALUES (12, 3, 5);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (12, '끝과 처음은 이어져 있었어요.',
   '반복 표시가 켜져 있어요.' || char(10) || '첫 사진의 앞은 뭘까요?',
   '사진을 오른쪽으로 두 번 밀고, 고양이를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (12, 'EndChance', '배터리가 다 됐어요!' || char(10) || '고양이를 누를 한 번은 남겨 둬야죠.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestAction) VALUES (12, 2, 3);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (12, 'Imp', 'Smug', 1, '고양이를 사진 속에 가뒀지.' || char(10) || '다섯 번 만지면 배터리 끝이야!'),
  (12, 'Oona', 'Think', 0, '사진을 밀어 넘기다가' || char(10) || '고양이가 나오면 눌러서 꺼내자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (12, 'Oona', 'Cheer', 0, '뒤로 가는 게 지름길이었네!'),
  (12, 'Imp', 'Sad', 1, '반복 재생을 꺼 둘걸…');
