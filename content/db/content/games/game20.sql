INSERT INTO GameState (GameID, Lv) VALUES (20, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (20, '꾸욱 누르니' || char(10) || '가지가 엘리베이터가 됐어요.', '가지는 손을 떼는 순간' || char(10) || '다시 튀어 올라요.',
   '고양이가 앉은 가지를' || char(10) || '꾹 누른 채 기다리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (20, 'HelpMe', '으악!' || char(10) || '이 나무엔 먼저 온 손님이 있었어요.'),
  (20, 'SorryUncle', '죄송해요!' || char(10) || '사다리 위 아저씨를 놀라게 했어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (20, 2, 2);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (20, 'Imp', 'Laugh', 1, '나무에 올라갈 땐 신났겠지.' || char(10) || '이젠 못 내려올걸?'),
  (20, 'Oona', 'Think', 0, '가지가 조금만 더 낮으면' || char(10) || '폴짝 뛰어내릴 수 있을 텐데…');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (20, 'Oona', 'Happy', 0, '가끔은 꾹 참고 기다리는 게 답이야.'),
  (20, 'Imp', 'Angry', 1, '난 기다리는 게 제일 싫어!');
